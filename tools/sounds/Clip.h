#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace roomie {

inline constexpr int kSampleRate = 44100; // Hz, every clip the game plays

// A mono buffer of float samples in [-1, 1] with the mixing and level helpers the
// generators share.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::size_t frames);
    static Clip ofSeconds(double seconds);

    static double dbToGain(double db);
    static double gainToDb(double gain);
    static std::size_t frames(double seconds);

    std::size_t size() const { return samples_.size(); }
    double seconds() const;
    bool empty() const { return samples_.empty(); }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` starting at `offset`; what falls outside is dropped.
    void mix(const Clip& other, std::ptrdiff_t offset, double gain = 1.0);
    // Adds `other` starting at `offset`, wrapping past the end to the start: loops stay
    // seamless because a tail that rings over the seam reappears at the top.
    void mixWrapped(const Clip& other, std::ptrdiff_t offset, double gain = 1.0);
    void append(const Clip& other, double gapSeconds = 0.0);
    void resize(std::size_t frames);

    void scale(double gain);
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    // Runs a stateful processor over the clip twice and keeps the second pass, so its
    // state at the first sample is what the end of the loop left behind.
    void processLooped(const std::function<float(float)>& processor);
    void process(const std::function<float(float)>& processor);

    double peak() const;
    double rms() const;
    void normalizePeak(double dbfs);
    void normalizeRms(double dbfs);
    // Memoryless soft knee: transparent below `kneeDb`, never exceeds `ceilingDb`.
    void softLimit(double kneeDb, double ceilingDb);

private:
    std::vector<float> samples_;
};

} // namespace roomie
