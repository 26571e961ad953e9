/*
 * Does arithmetic and comparison on bundles of resources, one field at a time. ForEachField is the
 * one place that ties a Resource to its member, and the other functions hand it a generic lambda
 * that works for float and int fields alike. A resource missing from it would be passed over
 * without an error when bundles are added, spent, compared or loaded.
 */
#include "core/goods/resource_struct.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

namespace {

/// Calls `visit` with each resource and the member that holds it, which is a float for food and else an int.
template <class Visitor>
void ForEachField(Visitor visit)
{
    visit(Resource::MEAT, &ResourceStruct::meat);
    visit(Resource::WHEAT, &ResourceStruct::wheat);
    visit(Resource::WOOD, &ResourceStruct::wood);
    visit(Resource::STONE, &ResourceStruct::stone);
    visit(Resource::SCRAP, &ResourceStruct::scrap);
    visit(Resource::BULLET1, &ResourceStruct::bullet1);
    visit(Resource::BULLET2, &ResourceStruct::bullet2);
    visit(Resource::BULLET3, &ResourceStruct::bullet3);
    visit(Resource::METALSHEETS, &ResourceStruct::metalSheets);
}

} // namespace

ResourceStruct ResourceStruct::Of(Resource resourceType, int amount)
{
    ResourceStruct bundle;
    // Amount is deduced from the member pointer, so the cast gives the field's own type. A
    // resource that matches no field leaves the bundle at zero.
    ForEachField([&]<class Amount>(Resource resource, Amount ResourceStruct::*field) {
        if (resource == resourceType)
            bundle.*field = static_cast<Amount>(amount);
    });
    return bundle;
}

float ResourceStruct::operator[](Resource resource) const
{
    // Whole counts come back as floats too, which are exact up to 16,777,216.
    float amount = 0;
    ForEachField([&](Resource candidate, auto field) {
        if (candidate == resource)
            amount = static_cast<float>(this->*field);
    });
    return amount;
}

void ResourceStruct::AddResources(const ResourceStruct& resources)
{
    ForEachField([&](Resource, auto field) { this->*field += resources.*field; });
}

void ResourceStruct::AddResources(const ResourceStruct& resources, const ResourceStruct& capacity)
{
    // The cut applies to the sum, so a stock already above its capacity also comes down: with room
    // for 100 wood, 90 plus 20 gives 100, and so does 120 plus 0.
    AddResources(resources);
    ForEachField([&](Resource resource, auto field) {
        if (resource != Resource::METALSHEETS)
            this->*field = std::min(this->*field, capacity.*field);
    });
}

void ResourceStruct::SubtractResources(const ResourceStruct& resources)
{
    // std::max needs both arguments to have one type, hence Amount{0}. Taking 8 wood from 5 leaves
    // 0 and the missing 3 go unreported, so ask EnoughResources first where that matters.
    ForEachField([&]<class Amount>(Resource, Amount ResourceStruct::*field) {
        this->*field = std::max(this->*field - resources.*field, Amount{0});
    });
}

bool ResourceStruct::EnoughResources(const ResourceStruct& resourcesNeeded) const
{
    bool enough = true;
    // An amount that is exactly equal is enough. Once one field falls short, the result stays
    // false.
    ForEachField([&](Resource, auto field) { enough = enough && this->*field >= resourcesNeeded.*field; });
    return enough;
}

bool ResourceStruct::IsEmpty() const
{
    // A bundle of zeros covers this one only if no amount here is above 0.
    return ResourceStruct{}.EnoughResources(*this);
}

void ResourceStruct::Properties(Archive& archive)
{
    // The type of this->*field is a reference, for which numeric_limits has no specialisation, so
    // the reference is stripped first.
    ForEachField([&](Resource resource, auto field) {
        using Amount = std::remove_reference_t<decltype(this->*field)>;
        archive.Keep(NameOf(resource), this->*field, 0, std::numeric_limits<Amount>::max(), "must not be negative");
        archive.Optional(NameOf(resource), this->*field);
        // Spending never takes an amount below nothing.
        archive.Require(this->*field >= 0, NameOf(resource), "must not be negative");
    });
}

} // namespace corvane
