#pragma once
// MailUpdate: the mail claim's count of its own writes acknowledged with success.
class MailUpdate {
public:
    MailUpdate() = delete;
    // The claim's five writes: the mail mark, the member record and the prop, seed and farm-skin lists.
    static constexpr int kWrites = 5;
    static inline int SaveStage = 0;
};
