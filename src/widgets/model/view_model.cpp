/*
 * Makes every view-model signal changed() when the app's language does.
 */
#include "widgets/model/view_model.h"

#include "core/text/language.h"

ViewModel::ViewModel(QObject* parent)
    : QObject(parent)
{
    follow(appLanguage());
}
