#pragma once
// The creature stage controller on "find_nubu_manager": whether the music-listening mode is on.
class find_nubu_managerPort {
public:
    virtual ~find_nubu_managerPort() = default;
    virtual bool lis_music() const = 0;
};
