#pragma once

#include "base/DateTime.h"

#include <string>
#include <unordered_map>

namespace Velk::Server {

struct Rate {
    double PerSecond;
    double Burst;
};

// Gives every caller a bucket of requests that refills at a steady rate.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate);

    bool TryTake(const std::string& caller, DateTime now);
    // True while the caller has no request left, without taking one.
    bool IsSpent(const std::string& caller, DateTime now) const;

private:
    struct Bucket {
        double Requests;
        DateTime MeasuredAt;
    };

    double Level(const Bucket& bucket, DateTime now) const;

    Rate _rate;
    std::unordered_map<std::string, Bucket> _buckets;
    DateTime _nextSweep;
};

} // namespace Velk::Server
