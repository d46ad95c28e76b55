// The generator's jobs, run in order; later jobs may read what earlier ones wrote.
#pragma once

#include <string>
#include <vector>

struct Job {
    const char* mName;
    bool (*mRun)(const std::string& dataDir);
};

const std::vector<Job>& AllJobs();
