#pragma once

// Runs a step as an ordinary user when the tests run as root, for whom no folder is read-only.

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolva::test {

template <class Body>
void asOrdinaryUser(Body body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::setegid(nobody), 0);
    ASSERT_EQ(::seteuid(nobody), 0);
    body();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

}  // namespace tolva::test
