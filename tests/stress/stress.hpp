/*
 * Gives the stress tests their seed and amount of work from the environment, and prints a command
 * that repeats a test when it fails.
 */
#pragma once

#include "support/game.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Testing {

/// These tests do a bounded share of their work, or all of it with ASHROAD_STRESS=long. ASHROAD_SEED picks other luck.
class StressTest : public testing::Test {
protected:
    static uint64_t Seed() {
        // Without the variable the seed is 1, so plain runs repeat each other. Text that is not a
        // number makes stoull throw.
        const char* seed = std::getenv("ASHROAD_SEED");
        return seed ? std::stoull(seed) : 1;
    }

    static bool IsLong() {
        const char* length = std::getenv("ASHROAD_STRESS");
        return length && std::string_view{length} == "long";
    }

    static int Amount(int bounded, int whole) { return IsLong() ? whole : bounded; }

    static std::string OwnName() {
        // Works only while a test runs. For a test with parameters the name includes the instance
        // and index, as a filter needs.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        return std::string{test.test_suite_name()} + "." + test.name();
    }

    void TearDown() override {
        if (HasFailure()) {
            std::printf("To repeat: ASHROAD_SEED=%s ASHROAD_STRESS=%s %s/ashroad_stress_tests --gtest_filter=%s\n",
                        std::to_string(Seed()).c_str(), IsLong() ? "long" : "bounded", BuildFolder().c_str(),
                        OwnName().c_str());
        }
    }
};

} // namespace Testing
