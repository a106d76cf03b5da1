// Remembers which of the two sets of terms the player has accepted.
#pragma once

namespace TermsAcceptanceService {

bool isReligiousAccepted();
bool isUsageAccepted();
void markReligiousAccepted();
void markUsageAccepted();

} // namespace TermsAcceptanceService
