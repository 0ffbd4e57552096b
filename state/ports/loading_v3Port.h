#pragma once

// The loading overlay "ui/loading_v3": its spinner's particle renderer draws in the shared
// sorting-order space.
class loading_v3Port {
public:
    virtual ~loading_v3Port() = default;
    virtual void setParticleSortingOrder(int order) = 0;
};
