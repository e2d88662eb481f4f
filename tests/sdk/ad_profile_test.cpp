// The ad profile: its defaults, the "k=v,k=v" list, one key at a time, and its errors.
#include "sdk/ad_profile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using sdk::AdProfile;
using sdk::VideoOutcome;

// Checks the ad profile's text interface against its fields. parse() applies a whole list, set() a
// single key, and check() judges a key and value without applying them. All three answer with an
// empty string on success and a message otherwise, so the tests compare the returned text exactly.
// describe() writes every setting in one fixed order, which lets a test compare two whole profiles
// at once.
TEST(AdProfile, DefaultsFillEverythingInOneSecondAndPay) {
    const AdProfile p;
    EXPECT_EQ(p.describe(),
              "a.fill=1,b.fill=1,a.load=1,b.load=1,a.reward=earn,b.start=ok,b.show=ok,b.outcome=completed,"
              "ad.seconds=5");
}

TEST(AdProfile, ParsesAListOfEveryKey) {
    AdProfile p;
    // The blank after the first comma is deliberate: space before a key is not part of the key.
    ASSERT_EQ(p.parse("a.fill=0.25, b.fill=0,a.load=2.5,b.load=0,a.reward=none,b.start=fail,b.show=fail,"
                      "b.outcome=undetermined,ad.seconds=0"),
              "");
    EXPECT_DOUBLE_EQ(p.aFill, 0.25);
    EXPECT_DOUBLE_EQ(p.bFill, 0.0);
    EXPECT_DOUBLE_EQ(p.aLoad, 2.5);
    EXPECT_DOUBLE_EQ(p.bLoad, 0.0);
    EXPECT_FALSE(p.aReward);
    EXPECT_FALSE(p.bStartOk);
    EXPECT_FALSE(p.bShowOk);
    EXPECT_EQ(p.bOutcome, VideoOutcome::Undetermined);
    EXPECT_DOUBLE_EQ(p.adSeconds, 0.0);
    EXPECT_EQ(p.parse(""), "");  // nothing to change
    // The trailing comma leaves an empty last item, which is accepted and not reported as lacking
    // its "=".
    EXPECT_EQ(p.parse("b.outcome=skipped,"), "");
    EXPECT_EQ(p.bOutcome, VideoOutcome::Skipped);
}

TEST(AdProfile, SetsOneKeyAtATime) {
    AdProfile p;
    EXPECT_EQ(p.set("b.show", "fail"), "");
    EXPECT_FALSE(p.bShowOk);
    EXPECT_EQ(p.set("b.show", "ok"), "");
    EXPECT_TRUE(p.bShowOk);
    EXPECT_EQ(p.set("a.fill", "1"), "");
    EXPECT_EQ(p.set("a.fill", "0"), "");  // both ends of a share
    EXPECT_DOUBLE_EQ(p.aFill, 0.0);
}

// Each bad input gets one line that names the key (or item) and what was expected, and changes nothing.
TEST(AdProfile, BadKeysAndValuesAreNamedAndChangeNothing) {
    struct Case {
        std::string key, value, expected;
    };
    // Several values sit just past a rule: "1s" starts with a number but is not one as a whole,
    // "OK" differs only in case, and 1e308 is a finite double, so a test for infinity alone would
    // let it through.
    const Case cases[] = {
        {"a.fil", "1",
         "unknown ad profile key \"a.fil\" (the keys are a.fill, b.fill, a.load, b.load, a.reward, "
         "b.start, b.show, b.outcome, ad.seconds)"},
        {"a.fill", "1.5", "bad value \"1.5\" for ad profile key a.fill: expected a share from 0 to 1"},
        {"b.fill", "-0.1", "bad value \"-0.1\" for ad profile key b.fill: expected a share from 0 to 1"},
        {"b.fill", "half", "bad value \"half\" for ad profile key b.fill: expected a share from 0 to 1"},
        {"a.load", "-1",
         "bad value \"-1\" for ad profile key a.load: expected a number of seconds from 0 to 3600"},
        {"b.load", "1s",
         "bad value \"1s\" for ad profile key b.load: expected a number of seconds from 0 to 3600"},
        {"ad.seconds", "inf",
         "bad value \"inf\" for ad profile key ad.seconds: expected a number of seconds from 0 to 3600"},
        {"ad.seconds", "1e308",
         "bad value \"1e308\" for ad profile key ad.seconds: expected a number of seconds from 0 to 3600"},
        {"ad.seconds", "",
         "bad value \"\" for ad profile key ad.seconds: expected a number of seconds from 0 to 3600"},
        {"a.reward", "yes", "bad value \"yes\" for ad profile key a.reward: expected earn or none"},
        {"b.start", "OK", "bad value \"OK\" for ad profile key b.start: expected ok or fail"},
        {"b.outcome", "done",
         "bad value \"done\" for ad profile key b.outcome: expected completed, skipped or undetermined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        AdProfile p;
        EXPECT_EQ(p.check(c.key, c.value), c.expected);
        EXPECT_EQ(p.set(c.key, c.value), c.expected);
        EXPECT_EQ(p.describe(), AdProfile{}.describe());
    }
}

TEST(AdProfile, AListWithOneFaultAppliesNoneOfIt) {
    AdProfile p;
    // a.fill=0 is valid and stands before the faulty item, so applying items as they are read
    // would leave aFill at 0 and fail the comparison at the end.
    EXPECT_EQ(
        p.parse("a.fill=0,b.outcome=maybe,b.fill=0"),
        "bad value \"maybe\" for ad profile key b.outcome: expected completed, skipped or undetermined");
    EXPECT_EQ(p.parse("a.fill=0,b.fill"), "bad ad profile item \"b.fill\": expected key=value");
    // An empty key makes the item malformed; it is not reported as an unknown key.
    EXPECT_EQ(p.parse("=1"), "bad ad profile item \"=1\": expected key=value");
    EXPECT_EQ(p.describe(), AdProfile{}.describe());
}

TEST(AdProfile, CheckLeavesTheProfileAlone) {
    AdProfile p;
    EXPECT_EQ(p.check("a.fill", "0"), "");
    EXPECT_DOUBLE_EQ(p.aFill, 1.0);
}

TEST(AdProfile, FullAndEmptySharesIgnoreTheDraw) {
    EXPECT_TRUE(sdk::fills(1.0, 1.0f));
    EXPECT_FALSE(sdk::fills(0.0, 0.0f));
    // An ad fills when the draw is below the share: 0.49 is under 0.5, while 0.5 is not. That rule
    // alone would refuse a draw of 1.0 against a share of 1.0, so a full share must fill whatever
    // the draw.
    EXPECT_TRUE(sdk::fills(0.5, 0.49f));
    EXPECT_FALSE(sdk::fills(0.5, 0.5f));
}

}  // namespace
