/*
 * Gives each dialog its view and options, and lists the ids that the flag picker offers.
 */
#include "features/unions/form/union_dialogs.h"

#include "services/unions/union_flag_catalog.h"

UnionCreateConfirmViewModel::UnionCreateConfirmViewModel()
    : ScreenViewModel({.view = "Unions/UnionCreateConfirmDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.7})
{
}

UnionFlagPickerViewModel::UnionFlagPickerViewModel(QString selectedId)
    : ScreenViewModel({.view = "Unions/UnionFlagPickerDialog", .kind = ScreenOptions::Kind::dialog})
    , m_selectedId(std::move(selectedId))
{
}

QStringList UnionFlagPickerViewModel::flagIds() const
{
    QStringList ids;
    // Takes only the id of each option and keeps the catalog's order.
    std::ranges::transform(UnionFlagCatalog::flags(), std::back_inserter(ids), &UnionFlagOption::id);
    return ids;
}
