// The survey of a Linux system whose device and kernel folders lie under another root, so that tests can lay out the
// devices of a machine that they do not run on.
#pragma once

#include "hostview/engine/graphics_survey.h"

#include <filesystem>

GraphicsSurvey surveyGraphicsUnder(const std::filesystem::path& root);
