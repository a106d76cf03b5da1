/*
 * Builds a complete WAV or MP3 file in memory from a stereo sound and writes it out in one go.
 * save picks the encoder by the extension: exactly ".wav" gives 16-bit PCM, anything else goes
 * through LAME. Both encoders take the frame count from the left channel, so the right one must be
 * as long.
 */
#include "sound_file.h"

#include <cmath>
#include <fstream>
#include <lame/lame.h>
#include <memory>

namespace sounds {
namespace {

// Keeps the lowest `size` bytes, lowest first: 44100 in four bytes is 44 AC 00 00. A negative
// sample cast to size_t wraps, so its low two bytes are its two's complement form.
std::string littleEndian(std::size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The length counts the content alone, without the eight bytes of name and length.
std::string chunk(const char* name, const std::string& content)
{
    return name + littleEndian(content.size(), 4) + content;
}

std::string encodeWav(const Stereo& sound)
{
    constexpr std::size_t pcm = 1;
    constexpr std::size_t channels = 2;
    constexpr std::size_t frameSize = 4;
    const auto format = littleEndian(pcm, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4)
        + littleEndian(sampleRate * frameSize, 4) + littleEndian(frameSize, 2) + littleEndian(16, 2);
    std::string samples;
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        // Left and right alternate within a frame. Samples must lie within -1 and 1, which become
        // -32767 and 32767.
        for (const float sample : {sound.left[i], sound.right[i]})
            samples += littleEndian(static_cast<std::size_t>(std::lround(sample * 32767)), 2);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::string encodeMp3(const Stereo& sound)
{
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 3);
    lame_init_params(encoder.get());

    // The worst case that the encoder documents.
    std::vector<unsigned char> bytes(sound.left.size() * 5 / 4 + 2 * 7200);
    // One second of 44100 frames gives 55125 + 14400 = 69525 bytes.
    const int capacity = static_cast<int>(bytes.size());
    int size = lame_encode_buffer_ieee_float(encoder.get(), sound.left.data(), sound.right.data(),
                                             static_cast<int>(sound.left.size()), bytes.data(), capacity);
    if (size < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // The encoder holds back samples until a frame is full; flushing appends the rest after what
    // is already there.
    size += lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size);
    // The first frame tells decoders how much padding to drop, which is what lets a loop join without a gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace

void save(const Stereo& sound, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << (file.extension() == ".wav" ? encodeWav(sound) : encodeMp3(sound)) << std::flush;
    // The flush above brings write errors out before this test, which also catches a file that did
    // not open.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace sounds
