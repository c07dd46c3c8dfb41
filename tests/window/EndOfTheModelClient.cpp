// The application's model client (LocalModelClient::shared, made by the windows' Ask panels) is a
// child of the application and talks HTTP on its network manager's thread. The tests' application
// is never destroyed, so that thread would still run while the program's static objects go at exit,
// and now and then it crashed the program after every test had passed. It ends with the tests.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "assistant/LocalModelClient.h"

namespace tolva {
namespace {

class EndOfTheModelClient : public testing::Environment {
public:
    void TearDown() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            qDeleteAll(app->findChildren<LocalModelClient*>(Qt::FindDirectChildrenOnly));
    }
};

[[maybe_unused]] const testing::Environment* const endOfTheModelClient = testing::AddGlobalTestEnvironment(
    new EndOfTheModelClient);

}  // namespace
}  // namespace tolva
