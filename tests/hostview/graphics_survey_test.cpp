/*
 * Builds the device and kernel folders of a made-up Linux machine and checks what the survey makes
 * of them. A survey either settles on a renderer by itself or leaves it open, and then
 * chooseRenderer asks OpenGL and keeps the answer in a file under the same folder. The environment
 * also has a say, so the tests set its variables for the whole process. The last test needs no
 * folders: it sorts Windows adapters by their numbers.
 */
#include "hostview/engine/linux/graphics_survey_linux.h"
#include "hostview/engine/renderer_choice.h"
#include "support/test_environment.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The device and kernel folders of a machine, laid out under the test's own folder.
class Machine {
public:
    // Clears the folder that all machines share, and with it the answer kept in renderer.json. Two
    // machines alive at once would therefore overwrite each other.
    Machine()
        : m_root(fs::path(testDataFolder().toStdString()) / "machine")
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "dev/dri");
        // The display is part of the survey's text, as "display=:3", so it is fixed here. The
        // other two are cleared lest the desktop that runs the tests change the outcome.
        qputenv("DISPLAY", ":3");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
    }

    void addDevice(const std::string& name, const std::string& driver = {})
    {
        std::ofstream(m_root / "dev/dri" / name);
        if (driver.empty())
            return;
        const auto device = m_root / "sys/class/drm" / name / "device";
        fs::create_directories(device);
        // The link's target does not exist and need not: the driver's name is the last part of the
        // path it holds, such as i915.
        fs::create_directory_symlink("../../../../bus/pci/drivers/" + driver, device / "driver");
    }

    // NVIDIA's own driver makes devices of its own beside the kernel's.
    void addNvidiaDevice() { std::ofstream(m_root / "dev/nvidia0"); }

    GraphicsSurvey survey() const { return surveyGraphicsUnder(m_root); }

    // The renderer chosen on this machine for a context that would say `openGl`, an answer kept between calls.
    Renderer choose(const QString& openGl) const
    {
        return chooseRenderer({
                                  .requested = "auto",
                                  .survey = survey(),
                                  .memoryFile = QString::fromStdString((m_root / "renderer.json").string()),
                                  .openGlRenderer = [openGl] { return std::optional(openGl); },
                              })
            .renderer;
    }

private:
    fs::path m_root;
};

} // namespace

TEST(GraphicsSurvey, SettlesOnSoftwareWithoutARenderNode)
{
    Machine machine;
    EXPECT_EQ(machine.survey().settled, Renderer::software);
    // A display's own device, as a virtual machine's, renders nothing.
    machine.addDevice("card0", "bochs-drm");
    EXPECT_EQ(machine.survey().settled, Renderer::software);

    machine.addDevice("renderD128", "i915");
    const auto survey = machine.survey();
    // No settled renderer means that the devices alone do not decide and a context has to be
    // asked.
    EXPECT_FALSE(survey.settled.has_value());
    // card0 is still there but is not listed, as it is no render node.
    EXPECT_EQ(survey.devices, "renderD128=i915 display=:3");
    machine.addDevice("renderD129");
    EXPECT_EQ(machine.survey().devices, "renderD128=i915 renderD129=unknown display=:3");
}

TEST(GraphicsSurvey, AsksOpenGlWhereOnlyNvidiasOwnDriverHasADevice)
{
    Machine machine;
    machine.addDevice("card0", "nvidia");
    machine.addNvidiaDevice();
    const auto survey = machine.survey();
    EXPECT_FALSE(survey.settled.has_value());
    // The node that NVIDIA's driver makes is listed in place of card0, and it is enough to leave
    // the question open.
    EXPECT_EQ(survey.devices, "nvidia0=nvidia display=:3");
    EXPECT_EQ(machine.choose("NVIDIA GeForce GTX 1060/PCIe/SSE2"), Renderer::gpu);
}

TEST(GraphicsSurvey, AsksAgainWhenTheEnvironmentSteersOpenGlElsewhere)
{
    const std::pair<const char*, const char*> steering[] = {
        {"LIBGL_ALWAYS_SOFTWARE", "1"},
        {"GALLIUM_DRIVER", "llvmpipe"},
        {"MESA_LOADER_DRIVER_OVERRIDE", "swrast"},
        {"__GLX_VENDOR_LIBRARY_NAME", "mesa"},
        {"QT_XCB_GL_INTEGRATION", "xcb_egl"},
        {"QT_QPA_PLATFORM", "wayland"},
        {"QSG_RHI_BACKEND", "vulkan"},
    };
    for (const auto& [name, value] : steering) {
        // A new machine for each variable, so that no answer kept in the round before can stand in
        // for a question.
        Machine machine;
        machine.addDevice("renderD128", "i915");
        ASSERT_EQ(machine.choose("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), Renderer::gpu);
        qputenv(name, value);
        // An EXPECT, not an ASSERT, so that a failure still reaches the qunsetenv below and the
        // variable does not leak into later rounds.
        EXPECT_EQ(machine.choose("llvmpipe (LLVM 15.0.6, 256 bits)"), Renderer::software) << name;
        qunsetenv(name);
        // OpenGL would now say llvmpipe, so gpu can come only from the kept answer. The software
        // answer was thus stored beside it and did not replace it.
        EXPECT_EQ(machine.choose("llvmpipe (LLVM 15.0.6, 256 bits)"), Renderer::gpu) << name << " kept for the card";
    }
}

TEST(GraphicsSurvey, TellsWindowsAdaptersOnTheProcessorFromGraphicsCards)
{
    // The system's flag is enough by itself; without it, vendor and device must both match.
    const struct {
        bool flaggedSoftware;
        unsigned vendor;
        unsigned device;
        bool software;
    } adapters[] = {
        {false, 0x1414, 0x8c, true}, // the basic render driver
        {true, 0x1414, 0x8c, true},     {true, 0x1234, 0x1111, true}, // any adapter that the system flags as software
        {false, 0x1414, 0x8d, false}, // another device of the same vendor
        {false, 0x10de, 0x2504, false}, // NVIDIA
        {false, 0x8086, 0x5917, false}, // Intel
    };
    for (const auto& one : adapters)
        EXPECT_EQ(isSoftwareAdapter(one.flaggedSoftware, one.vendor, one.device), one.software)
            << std::hex << one.vendor << ':' << one.device;
}
