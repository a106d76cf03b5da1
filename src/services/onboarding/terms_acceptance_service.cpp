/*
 * Keeps two independent acceptances in the preferences, each read as false until it is marked.
 */
#include "services/onboarding/terms_acceptance_service.h"

#include "core/data/preferences.h"

namespace TermsAcceptanceService {
namespace {

// Stored values are found by these names: under a changed key, an earlier acceptance reads as
// false.
const PreferenceKey<bool> religiousKey{"terms_religious_accepted_v1"};
const PreferenceKey<bool> usageKey{"terms_usage_accepted_v1"};

} // namespace

bool isReligiousAccepted()
{
    return Preferences::get(religiousKey).value_or(false);
}

bool isUsageAccepted()
{
    return Preferences::get(usageKey).value_or(false);
}

void markReligiousAccepted()
{
    Preferences::set(religiousKey, true);
}

void markUsageAccepted()
{
    Preferences::set(usageKey, true);
}

} // namespace TermsAcceptanceService
