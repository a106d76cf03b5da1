// Takes out of the questions whatever speaks of voice chat, which this client does not have.
#pragma once

#include "services/support/support_records.h"

namespace SupportFaqGate {

// Articles that are left without a Persian or an English text go, and so do categories left without articles.
SupportFaq apply(SupportFaq faq);

} // namespace SupportFaqGate
