/*
 * Runs each tour once per language, with the language's code in the test name.
 */
#include "tours/tour.h"

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(allLanguages),
                         [](const auto& info) { return languageCodes.nameOf(info.param).toStdString(); });
