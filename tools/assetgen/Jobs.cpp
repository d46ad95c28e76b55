/*
 * Builds the generator's job table once, as a function-local static, pairing each job name with
 * its writer; every call returns that same ordered vector.
 */
#include "Jobs.hpp"

#include "Sheets.hpp"
#include "Sounds.hpp"

const std::vector<Job>& AllJobs() {
    static const std::vector<Job> JOBS = {
        {"sounds", Sounds::WriteAll}, {"fish", Fish::WriteAll},   {"boats", Boats::WriteAll},
        {"sharks", Sharks::WriteAll}, {"birds", Birds::WriteAll}, {"deep", Deep::WriteAll},
        {"splash", Splash::Write},    {"icon", Icon::Write},      {"contact", ContactSheet::Write},
    };
    return JOBS;
}
