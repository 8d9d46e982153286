#include "shell/qt/alsa_tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned kRate = 44100;
constexpr std::size_t kMaxQueued = 4;
constexpr int kMaxMilliseconds = 2000;
constexpr short kAmplitude = 6000;

// ALSA's library prints its own complaints (no card, no configuration) to the error
// stream; a missing device is normal here, so they are dropped.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_t* OpenDevice() {
    snd_lib_error_set_handler(QuietAlsa);
    snd_pcm_t* pcm = nullptr;
    // Non-blocking open: a device held by another program fails at once instead of waiting.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           50000) < 0 ||
        snd_pcm_nonblock(pcm, 0) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

// A square wave, as the speaker of a hand-held calculator sounds.
std::vector<short> SquareWave(int frequency, int milliseconds) {
    const std::size_t frames = kRate * static_cast<std::size_t>(milliseconds) / 1000;
    std::vector<short> samples(frames);
    const double period = static_cast<double>(kRate) / std::max(frequency, 1);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = (static_cast<double>(i) - period * static_cast<long>(i / period)) < period / 2
                         ? kAmplitude
                         : static_cast<short>(-kAmplitude);
    return samples;
}

}  // namespace

AlsaTone::AlsaTone() : worker_([this] { Work(); }) {}

AlsaTone::~AlsaTone() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // snd_pcm_drop may be called from another thread while a write waits: the write
        // then returns at once.
        if (pcm_) snd_pcm_drop(static_cast<snd_pcm_t*>(pcm_));
    }
    wake_.notify_all();
    worker_.join();
}

void AlsaTone::Play(int frequency, int milliseconds) {
    if (frequency <= 0 || milliseconds <= 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.size() >= kMaxQueued) return;
        queue_.push_back({std::min(frequency, 20000), std::min(milliseconds, kMaxMilliseconds)});
    }
    wake_.notify_one();
}

bool AlsaTone::HasDevice() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasDevice_;
}

void AlsaTone::Work() {
    bool tried = false;
    snd_pcm_t* pcm = nullptr;
    for (;;) {
        ToneRequest tone{};
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            tone = queue_.front();
            queue_.pop_front();
        }
        if (!tried) {
            tried = true;
            pcm = OpenDevice();
            std::lock_guard<std::mutex> lock(mutex_);
            hasDevice_ = pcm != nullptr;
            pcm_ = pcm;
            if (stopping_) break;
        }
        if (!pcm) {
            // No device: every tone is dropped.
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.clear();
            continue;
        }
        const std::vector<short> samples = SquareWave(tone.frequency, tone.milliseconds);
        snd_pcm_prepare(pcm);
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
        if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
        snd_pcm_drain(pcm);
    }
    if (pcm) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pcm_ = nullptr;
        }
        snd_pcm_close(pcm);
    }
}
