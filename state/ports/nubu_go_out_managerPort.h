#pragma once

// The creature's errands on the object "elf_v7_3d".
class nubu_go_out_managerPort {
public:
    virtual ~nubu_go_out_managerPort() = default;
    virtual bool HaveMission() const = 0;
};
