/*
 * The options are moved into Screen; ViewModel is built without a parent.
 */
#include "widgets/model/screen_view_model.h"

ScreenViewModel::ScreenViewModel(ScreenOptions options)
    : Screen(std::move(options))
{
}
