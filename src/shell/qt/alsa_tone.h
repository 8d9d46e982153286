#pragma once
// Tones through ALSA, played by a worker thread so that the caller never waits. The device
// is opened on the worker at the first tone; when there is none (no sound card, a server
// without audio), every tone is dropped at once and silently.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class AlsaTone {
public:
    AlsaTone();
    // Stops a tone that is playing and ends the worker.
    ~AlsaTone();
    AlsaTone(const AlsaTone&) = delete;
    AlsaTone& operator=(const AlsaTone&) = delete;

    // Queues a tone and returns. Tones queue in order; a burst beyond a few is dropped
    // rather than played for seconds after the keys that caused it.
    void Play(int frequency, int milliseconds);
    // Whether a device was found (false before the first tone has been tried).
    bool HasDevice() const;

private:
    struct ToneRequest {
        int frequency;
        int milliseconds;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<ToneRequest> queue_;
    bool stopping_ = false;
    bool hasDevice_ = false;
    // Set by the destructor so that a tone being written stops.
    void* pcm_ = nullptr;
    std::thread worker_;
};
