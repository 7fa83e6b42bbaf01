// The request signature, checked against values worked out by hand with the command-line HMAC
// tool, step by step, and the service's own check against the same values.

#include <gtest/gtest.h>

#include <string>

#include "backend/account/VelkoClient.h"
#include "engine/crypto/Hmac.h"
#include "server/account/RequestSignatureCheck.h"

namespace {

constexpr const char* kSecret = "abcdefghijklmnopqrstuvwx";  // 24 letters, as the build's secret is

struct SignedCase {
    const char* method;
    const char* path;
    const char* query;
    std::string body;
    const char* signature;
};

// Each signature was worked out as five chained HMAC-SHA256 steps, each keyed by the previous
// digest (the first by the secret), with
//   printf '%s' VALUE | openssl dgst -sha256 -mac HMAC -macopt key:SECRET      (step 1)
//   printf '%s' VALUE | openssl dgst -sha256 -mac HMAC -macopt hexkey:PREVIOUS (steps 2 to 5)
// and the last digest turned into Base64 with `xxd -r -p | base64`.
const SignedCase kCases[] = {
    // 1 "POST"                          -> fe3adccd2728f3d549bb9cb1ab1011bac15ca1e789fd02f69c05315af24df9ca
    // 2 "/v1/identity/anonymous/sign-up" -> b0f46839d0ed2d66da83427b911557f0260e6b696b03e70c81fe19618e83c23e
    // 3 "" (no query: an empty step)     -> 610f0fc141a54f9976cfd195b84f3302201e4d56da21f4be01d8a1e131b5cba9
    // 4 '{"deviceInfo":{}}'              -> 2e2fcfa5cff8839a095077c1d8e8e56d85a4f7d8005682366b0e35735ac74bbd
    // 5 "x-vlko-signature"               -> 6579b843f91eed5d0ead49954a3262266a35cdc5c8661dd3d55c34cf0e6ed231
    {"POST", "/v1/identity/anonymous/sign-up", "", R"({"deviceInfo":{}})",
     "ZXm4Q/ke7V0OrUmVSjJiJmo1zcXIZh3T1Vw0zw5u0jE="},
    // 1 "GET"                     -> 06a7b3fe9afecebfddeb46a76d178148662e526363e68eaef51b5bff8a3ce09c
    // 2 "/v1/auth/sessions/abc"   -> ea9d668e6ebcd9eb8cb6dd37c5557ea47d3ccebf6bb43be3307a9bdf4fd66fcc
    // 3 ""                        -> 8a07d045f0b7e228342c2196e86a0971ca0cd2ebb33431960c0728cd65dea8b5
    // 4 "" (no body)              -> cf55d38199a75ec775e7f4b47e2c78c1f7fdd3949c140b45e99a4f190d6db003
    // 5 "x-vlko-signature"        -> 81d3e248951ec0d9155b5ad248da93213d26c4ad245f559be245bcb150e1a2db
    {"GET", "/v1/auth/sessions/abc", "", "", "gdPiSJUewNkVW1rSSNqTIT0mxK0kX1Wb4kW8sVDhots="},
    // A query and a body with bytes beyond ASCII: "zoé" is 7a 6f c3 a9, signed as those raw bytes.
    // 1 "POST"                               ->
    // fe3adccd2728f3d549bb9cb1ab1011bac15ca1e789fd02f69c05315af24df9ca
    // 2 "/v1/identity/email/reset-password"  ->
    // a23c2622da4b29d9d7aea52ed0fb607f1636704a8be16fe38fc3690ef642bf5e
    // 3 "a=1&b=2"                            ->
    // d5a6760088d5f2a88286d099de85acb102cfc4d710c7c68995cb6544dc908c04
    // 4 '{"email":"zoé@example.com"}'        ->
    // d318ead27582b36524a1b1c579978effba79c6cd97b3604695dc299586bf697b
    // 5 "x-vlko-signature"                   ->
    // 0558e79c1f6ec965f28416519f4030587847d9259371f119de785faf41f78843
    {"POST", "/v1/identity/email/reset-password", "a=1&b=2", "{\"email\":\"zo\xc3\xa9@example.com\"}",
     "BVjnnB9uyWXyhBZRn0AwWHhH2SWTcfEZ3nhfr0H3iEM="},
};

TEST(AccountSignature, MatchesTheValuesWorkedOutByHand) {
    const vg::VelkoClient client("http://127.0.0.1:1", "app-key", kSecret);
    for (const SignedCase& c : kCases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const std::string signature = client.GenerateRequestSignature(c.method, c.path, c.query, c.body);
        EXPECT_EQ(signature, c.signature);
        EXPECT_EQ(signature.size(), 44u);
        EXPECT_EQ(vg::RequestSignatureCheck::Expected(kSecret, c.method, c.path, c.query, c.body),
                  c.signature);
        EXPECT_TRUE(
            vg::RequestSignatureCheck::Matches(c.signature, kSecret, c.method, c.path, c.query, c.body));
    }
}

TEST(AccountSignature, TheFirstStepIsKeyedByTheSecretAndTheSecondByItsDigest) {
    // Steps 1 and 2 of the first case, as `openssl dgst ... -binary | base64` gives them.
    namespace c = engine::crypto;
    const auto first = c::HmacSha256(kSecret, "POST");
    EXPECT_EQ(c::Base64Encode(c::AsBytes(first)), "/jrczSco89VJu5yxqxARusFcoeeJ/QL2nAUxWvJN+co=");
    const auto second = c::HmacSha256(c::AsBytes(first), "/v1/identity/anonymous/sign-up");
    EXPECT_EQ(c::Base64Encode(c::AsBytes(second)), "sPRoOdDtLWbag0J7kRVX8CYOa2lrA+cMgf4ZYY6Dwj4=");
}

TEST(AccountSignature, AnyChangedPartFailsTheServiceCheck) {
    const SignedCase& c = kCases[2];
    EXPECT_FALSE(vg::RequestSignatureCheck::Matches(c.signature, "abcdefghijklmnopqrstuvwy", c.method, c.path,
                                                    c.query, c.body));
    EXPECT_FALSE(vg::RequestSignatureCheck::Matches(c.signature, kSecret, "GET", c.path, c.query, c.body));
    EXPECT_FALSE(vg::RequestSignatureCheck::Matches(c.signature, kSecret, c.method,
                                                    "/v1/identity/email/sign-up", c.query, c.body));
    EXPECT_FALSE(vg::RequestSignatureCheck::Matches(c.signature, kSecret, c.method, c.path, "", c.body));
    EXPECT_FALSE(
        vg::RequestSignatureCheck::Matches(c.signature, kSecret, c.method, c.path, c.query, c.body + " "));
    EXPECT_FALSE(vg::RequestSignatureCheck::Matches("", kSecret, c.method, c.path, c.query, c.body));
}

TEST(AccountSignature, Base64RoundTripsAndRefusesWhatIsNotBase64) {
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                                     std::string("\x00\xff\x10", 3)}) {
        const std::string text = engine::crypto::Base64Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(engine::crypto::Base64Decode(text), bytes);
    }
    EXPECT_EQ(engine::crypto::Base64Encode("ab"), "YWI=");
    for (const char* bad : {"YWI", "Y=WI", "YW!=", "===="})
        EXPECT_FALSE(engine::crypto::Base64Decode(bad)) << bad;
}

TEST(TextEncoding, PercentDecodingLeavesWhatIsNotAnEscapeAsItIs) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"a%2Fb", "a/b"}, {"%41%4a%4A", "AJJ"}, {"a+b%20c", "a+b c"}, {"%", "%"},
        {"100%", "100%"}, {"%4", "%4"},        {"%zz%41", "%zzA"},    {"%%41", "%A"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::crypto::PercentDecode(c.text), c.decoded) << c.text;
}

}  // namespace
