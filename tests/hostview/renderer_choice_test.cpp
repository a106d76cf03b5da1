/*
 * Checks how chooseRenderer weighs its sources: a renderer asked for by name, Qt's own variable,
 * the survey of the devices and, last, what an OpenGL context says of itself. Contexts are costly,
 * so their answers are kept in a file under the text that describes the devices. A Probe stands in
 * for OpenGL and counts how often it is asked, which shows whether an answer came from the file.
 * All probes share that file, so what one has learnt another can read.
 */
#include "hostview/engine/renderer_choice.h"
#include "support/test_environment.h"

#include <QFile>

namespace {

// Neither of these settles on a renderer, so the choice falls to the kept answers or to a context.
// They differ in the devices' text, under which an answer is kept.
const GraphicsSurvey unsettled{.devices = "renderD128=i915 display=:0"};
const GraphicsSurvey otherDevices{.devices = "renderD128=amdgpu display=:0"};

// Counts the contexts made, each of which costs a real start up to a tenth of a second.
class Probe {
public:
    // No value stands for a machine where OpenGL cannot be had.
    explicit Probe(std::optional<QString> renderer)
        : m_renderer(std::move(renderer))
    {
    }

    RendererChoice choose(const GraphicsSurvey& survey, const QString& requested = "auto",
                          const QString& qtBackend = {})
    {
        return chooseRenderer({
            .requested = requested,
            .qtBackend = qtBackend,
            .survey = survey,
            .memoryFile = memoryFile(),
            .openGlRenderer =
                [this] {
                    // Counted when the chooser calls back, not when a choice is made, so a choice
                    // answered from the file leaves the count as it was.
                    ++m_made;
                    return m_renderer;
                },
        });
    }

    // Static, so that a test can write a damaged file without a probe. The tests that count
    // contexts from nothing need the file to be absent when they start.
    static QString memoryFile() { return testDataFolder() + "/renderer.json"; }
    int contextsMade() const { return m_made; }

private:
    std::optional<QString> m_renderer;
    int m_made = 0;
};

} // namespace

TEST(RendererChoice, TellsRasterisersOnTheProcessorFromGraphicsCards)
{
    const std::pair<const char*, bool> names[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"SwiftShader Device (Subzero)", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // Mesa's drivers for graphics cards also name the LLVM that compiles their shaders.
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Apple M1)", false},
    };
    for (const auto& [name, software] : names)
        EXPECT_EQ(isSoftwareRasteriser(name), software) << name;
}

TEST(RendererChoice, FollowsWhatIsAskedOverWhatTheSystemSays)
{
    // Says software, so a gpu result below cannot have come from asking OpenGL.
    Probe probe("llvmpipe (LLVM 15.0.6, 256 bits)");
    const GraphicsSurvey noDevice{.settled = Renderer::software, .reason = "there is no graphics device"};
    const GraphicsSurvey card{.settled = Renderer::gpu, .reason = "the adapter is a card"};

    EXPECT_EQ(probe.choose(noDevice, "gpu").renderer, Renderer::gpu);
    EXPECT_EQ(probe.choose(card, "software").renderer, Renderer::software);
    EXPECT_EQ(probe.choose(unsettled, "gpu").renderer, Renderer::gpu);
    // An empty request is treated like "auto" and follows the survey.
    EXPECT_EQ(probe.choose(noDevice, "").renderer, Renderer::software);
    EXPECT_EQ(probe.choose(card, "auto").renderer, Renderer::gpu);
    // A misspelt request does not stop the start: the survey decides, and the reason names the
    // variable so that the slip can be found.
    const auto misspelt = probe.choose(card, "cpu");
    EXPECT_EQ(misspelt.renderer, Renderer::gpu);
    EXPECT_TRUE(misspelt.reason.contains("HOKM_RENDERER=cpu")) << misspelt.reason.toStdString();
    EXPECT_EQ(probe.contextsMade(), 0);
}

TEST(RendererChoice, LeavesTheChoiceToQtsOwnVariableUnlessARendererIsNamed)
{
    // The survey and the probe both point to the graphics card, so a software result in the table
    // comes from one of the two variables.
    const GraphicsSurvey card{.settled = Renderer::gpu, .reason = "the adapter is a card"};
    // Qt's variable decides as long as no renderer is named, and "cpu" names none. Where "auto"
    // meets "rhi" or an empty variable the renderer is gpu both times, and only leftToQt tells the
    // two apart.
    const struct {
        const char* requested;
        const char* qtBackend;
        Renderer renderer;
        bool leftToQt;
    } cases[] = {
        {"auto", "software", Renderer::software, true},
        {"", "software", Renderer::software, true},
        {"auto", "rhi", Renderer::gpu, true},
        {"cpu", "software", Renderer::software, true},
        {"gpu", "software", Renderer::gpu, false},
        {"software", "rhi", Renderer::software, false},
        {"auto", "", Renderer::gpu, false},
    };
    for (const auto& one : cases) {
        Probe probe("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        const auto choice = probe.choose(card, one.requested, one.qtBackend);
        const auto which = std::string(one.requested) + " over QT_QUICK_BACKEND=" + one.qtBackend;
        EXPECT_EQ(choice.renderer, one.renderer) << which;
        EXPECT_EQ(choice.leftToQt, one.leftToQt) << which;
        EXPECT_EQ(probe.contextsMade(), 0) << which;
    }
}

TEST(RendererChoice, MakesAContextOnceForTheSameDevices)
{
    // The first choice finds no kept answer and makes a context, whose name also appears in the
    // reason.
    Probe rasteriser("llvmpipe (LLVM 15.0.6, 256 bits)");
    const auto first = rasteriser.choose(unsettled);
    EXPECT_EQ(first.renderer, Renderer::software);
    EXPECT_TRUE(first.reason.contains("llvmpipe"));

    // A later start on the same devices takes the kept answer, whatever a context would say now.
    Probe card("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    EXPECT_EQ(card.choose(unsettled).renderer, Renderer::software);
    EXPECT_EQ(card.contextsMade(), 0);
    // New devices are asked again.
    EXPECT_EQ(card.choose(otherDevices).renderer, Renderer::gpu);
    // The second choice for these devices comes from the file. That leaves one context for each of
    // the two device texts, 2 in all.
    EXPECT_EQ(card.choose(otherDevices).renderer, Renderer::gpu);
    EXPECT_EQ(rasteriser.contextsMade() + card.contextsMade(), 2);
}

TEST(RendererChoice, DrawsInSoftwareWhereOpenGlCannotBeHad)
{
    Probe none(std::nullopt);
    EXPECT_EQ(none.choose(unsettled).renderer, Renderer::software);
    EXPECT_EQ(none.choose(unsettled).renderer, Renderer::software);
    // A failure to get OpenGL is kept like any other answer, so the second choice does not try
    // again.
    EXPECT_EQ(none.contextsMade(), 1);
}

TEST(RendererChoice, AsksAgainWhenTheKeptAnswerCannotBeRead)
{
    // From nothing at all to a file that names the right devices but holds no answer for them.
    // Each must count as no memory, not as an error.
    for (const char* damaged : {"", "{", R"({"devices": 7})", R"({"devices": "renderD128=i915 display=:0"})"}) {
        QFile file(Probe::memoryFile());
        // WriteOnly truncates the file, which also removes the answer that the round before has
        // kept.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        Probe card("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        EXPECT_EQ(card.choose(unsettled).renderer, Renderer::gpu) << damaged;
        EXPECT_EQ(card.contextsMade(), 1) << damaged;
    }
}

TEST(RendererChoice, TellsWhatQtSaidOfOpenGlInItsOwnRecord)
{
    // Static because Qt takes the handler as a plain function pointer, so the lambda can capture
    // nothing.
    static QStringList printed;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { printed.append(message); });
    const auto choice = chooseRenderer({
        .requested = "auto",
        .survey = unsettled,
        .memoryFile = Probe::memoryFile(),
        .openGlRenderer =
            [] {
                // Qt's complaint comes while the chooser is asking. It has to end up in the reason
                // and stay out of the ordinary log.
                qWarning("QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled");
                return std::optional<QString>();
            },
    });
    // Reaches `printed` only if the chooser has put back the handler that it found.
    qWarning("after the choice");
    // Put back before the checks, so that their own messages go the usual way.
    qInstallMessageHandler(previous);

    EXPECT_EQ(choice.renderer, Renderer::software);
    EXPECT_TRUE(choice.reason.contains("neither GLX nor EGL")) << choice.reason.toStdString();
    EXPECT_EQ(printed, QStringList{"after the choice"});
}

TEST(RendererChoice, KeepsAnAnswerForEachOfTheLastFewDevices)
{
    // As at a desk and from a remote desktop by turns.
    Probe desk("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    Probe remote("llvmpipe (LLVM 15.0.6, 256 bits)");
    // By turns, a memory of one answer would be overwritten each time and make 6 contexts; one
    // answer for each device text makes 2.
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(desk.choose(unsettled).renderer, Renderer::gpu);
        EXPECT_EQ(remote.choose(otherDevices).renderer, Renderer::software);
    }
    EXPECT_EQ(desk.contextsMade() + remote.contextsMade(), 2);

    // A remote desktop that takes a new display each time pushes the oldest answers out.
    Probe displays("llvmpipe (LLVM 15.0.6, 256 bits)");
    // Eight new displays, :10 to :17, bring the device texts seen so far to ten.
    for (int display = 10; display < 18; ++display)
        displays.choose({.devices = "renderD128=i915 display=:" + std::to_string(display)});
    EXPECT_EQ(displays.contextsMade(), 8);
    // The newest display is still remembered, so the count stays at 8.
    displays.choose({.devices = "renderD128=i915 display=:17"});
    EXPECT_EQ(displays.contextsMade(), 8);
    desk.choose(unsettled);
    // The desk's answer was the oldest of the ten and is gone, so it has to ask a second time. The
    // file therefore holds fewer than ten.
    EXPECT_EQ(desk.contextsMade(), 2);
}
