/*
 * Corrects the typed text in two stages: OnValueChange() applies only the upper limit, so a
 * half-typed number may still be too small, and OnEditEnd() applies only the lower one. Both strip
 * minus signs and write back without notifying, and only when the text differs.
 */
#include "ui/InputField_V001_public.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace {

// The count the text reads as; a number too long for 64 bits reads as the largest.
long long countOf(const std::string& s) {
    long long n = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars leaves n at 0 on overflow, so without this line a 20-digit entry would count as 0
    // and pass the Max_Count check.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<long long>::max();
    return end == s.data() ? 0 : n;
}

engine::InputField* field(const InputField_V001_public& self) {
    engine::InputField* f = self.Get_inputField.get();
    // Looks the component up when the reference is not set yet, as before start().
    return f ? f : self.getComponent<engine::InputField>();
}

}  // namespace

void InputField_V001_public::OnValueChange() {
    engine::InputField* f = field(*this);
    if (!f) return;
    std::string s = f->text;
    std::erase(s, '-');
    // Empty text stays empty so that the field can be cleared while typing; with Max_Count 99,
    // "150" becomes "99".
    if (!s.empty() && countOf(s) > Max_Count) s = std::to_string(Max_Count);
    if (s != f->text) f->setTextWithoutNotify(s);
}

void InputField_V001_public::OnEditEnd() {
    engine::InputField* f = field(*this);
    if (!f) return;
    std::string s = f->text;
    std::erase(s, '-');
    if (s.empty() || countOf(s) < Min_Count) s = std::to_string(Min_Count);
    if (s != f->text) f->setTextWithoutNotify(s);
}

void InputField_V001_public::bind(engine::TypeBuilder<InputField_V001_public>& type) {
    type.field("Min_Count", &InputField_V001_public::Min_Count)
        .field("Max_Count", &InputField_V001_public::Max_Count)
        .method("OnValueChange", &InputField_V001_public::OnValueChange)
        .method("OnEditEnd", &InputField_V001_public::OnEditEnd);
}
