/*
 * Checks the text form of a list of rows in both directions. Row names its members in Describe,
 * which both writing and reading go through. ToJson and FromJson use an object with an "array"
 * member, while FromJsonPorting takes the bare array.
 */
#include "framework/json/JsonHelper.h"

#include <gmock/gmock.h>

namespace Brindle {
namespace {

struct Row {
    // Not 0, so that a member left at its default differs from one that was zeroed.
    int count = 60;
    std::string name;
    std::vector<int> list;

    bool operator==(const Row&) const = default;
    void Describe(JsonMembers& members) { members("count", count)("name", name)("list", list); }
};

TEST(JsonHelper, WritesMembersInOrderAndReadsThemBack) {
    const std::vector<Row> rows{{-1, "a\"é", {1, 2}}, {}};
    EXPECT_EQ(JsonHelper::ToJson(rows, false),
              R"({"array":[{"count":-1,"name":"a\"é","list":[1,2]},{"count":60,"name":"","list":[]}]})");
    EXPECT_THAT(JsonHelper::ToJson(rows, true), testing::HasSubstr("\n"));
    EXPECT_EQ(JsonHelper::FromJson<Row>(JsonHelper::ToJson(rows, true)), rows);
}

TEST(JsonHelper, AbsentAndNullMembersKeepDefaultsAndUnknownOnesAreSkipped) {
    // The count inside "extra" belongs to the skipped value and must not reach the row, which
    // keeps 60.
    const auto rows =
        JsonHelper::FromJsonPorting<Row>(R"([{"extra":{"count":1,"list":[[true]]},"name":"n","list":null}])");
    EXPECT_EQ(rows, (std::vector<Row>{{60, "n", {}}}));
    EXPECT_EQ(JsonHelper::FromJson<Row>(R"({"other":[{}]})"), std::nullopt);
    EXPECT_EQ(JsonHelper::FromJson<Row>(R"({"array":[]})"), std::vector<Row>());
}

TEST(JsonHelper, SaysWhereATextIsWrong) {
    // 2147483648 is one more than the largest 32-bit integer, and 1.5 is refused, not rounded.
    // Places count from 0, so [1].list[1] is the "2" in the second row.
    const std::pair<const char*, const char*> cases[] = {
        {"", "parse error"},
        {"[{}] x", "parse error"},
        {"{}", "the text is not an array"},
        {R"([{},{"list":[1,"2"]}])", "[1].list[1] is not a 32-bit integer"},
        {R"([{"count":2147483648}])", "[0].count is not a 32-bit integer"},
        {R"([{"count":1.5}])", "[0].count is not a 32-bit integer"},
        {R"([{"name":[]}])", "[0].name is not a text"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { JsonHelper::FromJsonPorting<Row>(text); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Brindle
