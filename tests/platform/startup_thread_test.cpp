/*
 * Tests that StartupThread runs its work on a thread other than the caller's and that Wait blocks
 * until the work is done. A work function that throws must let the destructor finish without the
 * exception escaping.
 */
#include "platform/start/startup_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

TEST(StartupThreadTest, WorkRunsBesideTheCallerAndIsDoneOnceWaitedFor) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id worker;
  // This is atomic because the worker writes it and the caller reads it after Wait.
  std::atomic<bool> done = false;
  StartupThread startup([&] {
    worker = std::this_thread::get_id();
    done = true;
  });
  startup.Wait();
  EXPECT_TRUE(done);
  EXPECT_NE(worker, caller);
  startup.Wait();  // a second wait returns at once
}

TEST(StartupThreadTest, WorkThatThrowsEndsQuietly) {
  std::atomic<bool> started = false;
  {
    StartupThread startup([&] {
      started = true;
      throw std::runtime_error("no pictures");
    });
  }  // the destructor waits
  EXPECT_TRUE(started);
}

}  // namespace
}  // namespace platform
