#pragma once

#include "core/goods/resource_struct.h"

namespace corvane {

/// A bundle of resources in a save slot: the contents of a supply crate.
class ResourceStructModel {
public:
    ResourceStructModel() = default;
    explicit ResourceStructModel(const ResourceStruct& resources) : resources(resources) {}

    void Properties(Archive& archive) { resources.Properties(archive); }
    ResourceStruct Load() const { return resources; }

private:
    ResourceStruct resources;
};

} // namespace corvane
