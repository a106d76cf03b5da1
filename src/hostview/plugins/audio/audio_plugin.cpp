#include "hostview/backend_module.h"
#include "hostview/plugins/audio/audio_mixer.h"
#include "hostview/registrar.h"

#include <QDeadlineTimer>
#include <QThreadPool>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

// An effect that had to wait longer no longer belongs to what is on screen.
constexpr auto effectPatience = 400ms;
constexpr std::chrono::milliseconds shutdownPatience = 2s;
// How long the device stays open after the last call, and then between looks at an effect that is still sounding: a
// run of clicks opens it once, and a rest closes it a little after the sound has died away, with nothing left to cut.
constexpr auto restPatience = 2s;

// Loads the mixer, opens the device and decodes on a thread of its own, so that none of it can hold up a frame.
class ThreadedAudioOutput final : public AudioOutput {
public:
    ThreadedAudioOutput()
    {
        m_worker->queue.setMaxThreadCount(1);
        m_worker->queue.setExpiryTimeout(-1);
        m_worker->queue.start(
            [worker = m_worker.get()] { worker->mixer = loadBackendModule<AudioMixer>("hostview_audio_backend"); });
        m_worker->rest.setSingleShot(true);
        m_worker->rest.setInterval(restPatience);
        m_worker->rest.callOnTimeout([worker = m_worker.get()] {
            worker->queue.start([worker] {
                if (worker->mixer && worker->mixer->rest() == AudioMixer::Sounding::ending)
                    QMetaObject::invokeMethod(&worker->rest, [worker] { worker->rest.start(); });
            });
        });
    }

    ~ThreadedAudioOutput() override
    {
        m_worker->queue.start([worker = m_worker.get()] { worker->mixer.reset(); });
        // A driver that hangs must not keep the program from ending.
        if (!m_worker->queue.waitForDone(shutdownPatience.count()))
            std::ignore = m_worker.release();
    }

    void prepareEffect(const QString& file) override
    {
        post([=](AudioOutput& mixer) { mixer.prepareEffect(file); });
    }

    void playEffect(Voice voice, const QString& file, double volume) override
    {
        post([=, deadline = QDeadlineTimer(effectPatience)](AudioOutput& mixer) {
            if (!deadline.hasExpired())
                mixer.playEffect(voice, file, volume);
        });
    }

    void stopEffect(Voice voice) override
    {
        post([=](AudioOutput& mixer) { mixer.stopEffect(voice); });
    }

    void playMusic(const QString& file, double volume) override
    {
        post([=](AudioOutput& mixer) { mixer.playMusic(file, volume); });
    }

    void pauseMusic() override { post(&AudioOutput::pauseMusic); }
    void stopMusic() override { post(&AudioOutput::stopMusic); }

private:
    struct Worker {
        // Touched only by the queue's one thread. Null without a device.
        std::unique_ptr<AudioMixer> mixer;
        QThreadPool queue;
        // On the interface thread: asks the mixer to rest its device once the calls stop. Music that plays on is not
        // asked again until the next call.
        QTimer rest;
    };

    void post(std::function<void(AudioOutput&)> command)
    {
        m_worker->queue.start([worker = m_worker.get(), command = std::move(command)] {
            if (worker->mixer)
                command(*worker->mixer);
        });
        m_worker->rest.start();
    }

    std::unique_ptr<Worker> m_worker = std::make_unique<Worker>();
};

} // namespace

void hostview_audio_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<AudioOutput>([] { return std::make_unique<ThreadedAudioOutput>(); });
}
