/*
 * Reads links.json on the first call to Get and serves the same addresses from then on.
 */
#include "menu/links/link_addresses.h"

#include "engine/data/archive.h"

namespace corvane {

const LinkAddresses& LinkAddresses::Get()
{
    static const auto addresses = engine::LoadData<LinkAddresses>("links.json");
    return addresses;
}

void LinkAddresses::Properties(Archive& archive)
{
    // Names fill socialURLs by position: youtubeURL goes to index 0, websiteURL to index 6.
    constexpr std::array NAMES = {"youtubeURL", "redditURL",  "instagramURL", "facebookURL",
                                  "twitterURL", "discordURL", "websiteURL"};
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        archive(NAMES[i], socialURLs[i]);
    archive("supportURL", supportURL);
    archive("supportAndroidURL", supportAndroidURL);
}

} // namespace corvane
