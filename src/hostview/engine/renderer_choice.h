// Which of Qt Quick's renderers draws the view, chosen once before the window is made. Where OpenGL is only a
// rasteriser on the processor (Mesa's llvmpipe or softpipe, SwiftShader, Windows' basic render driver), it keeps
// several cores busy to move a ring, while the software renderer repaints only what changed: that one draws wherever no
// graphics card does.
#pragma once

#include "hostview/engine/graphics_survey.h"

#include <QString>

#include <functional>

struct RendererChoice {
    Renderer renderer = Renderer::gpu;
    // Why, for the log.
    QString reason;
    // Chosen by QT_QUICK_BACKEND, which Qt reads itself.
    bool leftToQt = false;

    QString name() const { return renderer == Renderer::gpu ? "gpu" : "software"; }
    // One line for the log.
    QString describe() const;
};

struct RendererQuestion {
    // What HOKM_RENDERER asks: gpu, software or auto.
    QString requested;
    // What QT_QUICK_BACKEND asks of Qt, which `auto` follows.
    QString qtBackend;
    GraphicsSurvey survey;
    // Where the answer for the surveyed devices is kept between runs; none when empty.
    QString memoryFile;
    // Makes an OpenGL context and gives its renderer's name, or nothing when none can be made. It costs 45 to 100 ms
    // on a rasteriser, which is why its answer is kept.
    std::function<std::optional<QString>()> openGlRenderer;
};

// Whether OpenGL of that renderer runs on the processor.
bool isSoftwareRasteriser(const QString& rendererName);

RendererChoice chooseRenderer(const RendererQuestion& question);

// Chooses for this system and tells Qt Quick, before any window is made. The answer of a probe is kept in the folder.
RendererChoice chooseAndUseRenderer(const QString& memoryFolder);
