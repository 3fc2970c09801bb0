// Gives every test of an executable a link of its own.

#include "support/fresh_link.h"

#include <gtest/gtest.h>

#include <optional>

namespace tracova {
namespace {

class FreshLinkForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { fresh_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { fresh_.reset(); }

    std::optional<FreshLink> fresh_;
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLinkForEachTest);
    return true;
}();

} // namespace
} // namespace tracova
