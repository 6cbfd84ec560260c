// A test fixture with the three name tables loaded as the program loads them.
#pragma once

#include <gtest/gtest.h>

#include "namegen/names/name_tables.h"

class LoadedNameTables : public testing::Test {
protected:
    void SetUp() override
    {
        CreateEmptyNameTables();
        LoadNameTables();
    }
    void TearDown() override { ReleaseNameTables(); }
};
