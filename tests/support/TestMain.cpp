#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>

#include "Sandbox.h"

using namespace cardpress;

// Every suite runs inside the sandbox with a real (offscreen) application object, so window
// code and event pumping behave as in the program.
int main(int argc, char** argv) {
    testing_support::installSandbox();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(testing_support::sandboxRoot());
    return result;
}
