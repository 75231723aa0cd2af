// Gives the GoogleTest programs of the print layer the application object that fonts and
// printers need.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class TQtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "print_test";
        static char *argv[] = {name, nullptr};
        FApp = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete FApp;
        FApp = nullptr;
    }

private:
    QApplication *FApp = nullptr;
};

[[maybe_unused]] const auto *const Environment =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
