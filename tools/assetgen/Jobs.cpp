#include "Jobs.hpp"

#include "Sounds.hpp"

const std::vector<Job>& AllJobs() {
    static const std::vector<Job> JOBS = {
        {"sounds", Sounds::WriteAll},
    };
    return JOBS;
}
