// How every benchmark measures: a section timed on the wall clock or on this thread's CPU clock,
// the durations of many runs kept as samples, their percentiles (nearest rank), and the
// "median … ms, p95 … ms" figures the lines print.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace Measure {

enum class Timer {
    WALL, // the steady clock
    CPU,  // this thread's CPU time: what other processes of a busy machine take is not counted
};

inline double NowMs(Timer timer) {
    if (timer == Timer::CPU) {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long one call of `work` took, in ms.
template <class Work> double TimeMs(Timer timer, Work&& work) {
    const double start = NowMs(timer);
    std::forward<Work>(work)();
    return NowMs(timer) - start;
}

// The sample at share p of the sorted samples, rounded to the nearest rank: 0.5 the median, 1.0 the
// largest. An empty list gives 0.
template <class T> T Percentile(std::vector<T> samples, double p) {
    if (samples.empty()) {
        return T{};
    }
    std::sort(samples.begin(), samples.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(i, samples.size() - 1)];
}

// "met" or "MISSED", the word that ends a line with a target.
inline const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Durations of many runs, in ms.
class Samples {
  public:
    void add(double ms) { mMs.push_back(ms); }
    void append(const Samples& other) { mMs.insert(mMs.end(), other.mMs.begin(), other.mMs.end()); }
    bool empty() const { return mMs.empty(); }
    size_t size() const { return mMs.size(); }
    const std::vector<double>& values() const { return mMs; }

    double percentile(double p) const { return Percentile(mMs, p); }
    double median() const { return percentile(0.5); }
    double p95() const { return percentile(0.95); }
    double min() const { return percentile(0.0); }
    double max() const { return percentile(1.0); }
    double mean() const {
        return mMs.empty() ? 0.0
                           : std::accumulate(mMs.begin(), mMs.end(), 0.0) / static_cast<double>(mMs.size());
    }

    // "median 0.123 ms, p95 0.456 ms" with that many decimals.
    std::string figures(int decimals) const {
        char text[96];
        std::snprintf(text, sizeof(text), "median %.*f ms, p95 %.*f ms", decimals, median(), decimals, p95());
        return text;
    }

  private:
    std::vector<double> mMs;
};

// `work` run `warmup` times untimed, then `runs` times, each run timed.
template <class Work> Samples Time(int runs, Work&& work, Timer timer = Timer::WALL, int warmup = 0) {
    for (int i = 0; i < warmup; ++i) {
        work();
    }
    Samples samples;
    for (int i = 0; i < runs; ++i) {
        samples.add(TimeMs(timer, work));
    }
    return samples;
}

} // namespace Measure
