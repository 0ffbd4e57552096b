#include "state/CreatureDecay.h"

#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"

CreatureDecay::Result CreatureDecay::apply(Member_Mascot& m, const DateTime& now, float staunchPow, bool tutorialDone) {
    Result result;
    const DateTime t0 = m.mm_update;
    if (t0 < m.add_time) {
        m.mm_update = now;
        carry_.valid = false;
        return result;
    }
    result.applied = true;

    // From the record the arithmetic is in floats; the kept values go on in doubles, so that
    // thousands of small steps do not drift from one long one.
    const bool wide =
        carry_.valid && carry_.str == m.mm_str && carry_.hp == m.mm_hp && carry_.intimate == m.mm_intimate;
    auto add = [wide](double a, float b) { return wide ? a + b : static_cast<double>(static_cast<float>(a) + b); };
    double s = wide ? carry_.s : FloatText::toFloat(m.mm_str);
    double h = wide ? carry_.h : FloatText::toFloat(m.mm_hp);

    // A clock set back (or an update time in the future) counts as no time passed.
    double elapsed = DeviceTime::secondsBetween(t0, now);
    if (elapsed < 0) elapsed = 0;
    const float dt = static_cast<float>(elapsed);

    s = add(s, static_cast<float>(100 - m.mm_vit) * -0.01f * dt * 0.00027777778f);
    if (s <= 0) {
        h = add(h, static_cast<float>(s));
        s = 0;
        if (FloatText::wholeHalfAwayFromZero(static_cast<float>(h)) <= 0 && m.mm_dead_time == QelShare::DefaultTime &&
            tutorialDone) {
            result.starved = true;
            m.mm_dead_time = now;
            m.mm_last_exe = m.mm_exe;
            m.mm_intimate = Decimal();
        }
    }

    double i = (wide && !result.starved) ? carry_.i : FloatText::toFloat(m.mm_intimate);
    const float rate = 100.0f / (staunchPow * 259200.0f * 0.01f + 345600.0f);
    i = add(i, -(dt * rate));
    if (i < 0) i = 0;

    if (FloatText::wholeHalfAwayFromZero(static_cast<float>(h)) <= 0) h = 0;
    m.mm_update = now;
    m.mm_str = FloatText::twoDecimals(static_cast<float>(s));
    m.mm_hp = FloatText::twoDecimals(static_cast<float>(h));
    m.mm_intimate = FloatText::twoDecimals(static_cast<float>(i));

    carry_ = Carry{true, m.mm_str, m.mm_hp, m.mm_intimate, s, h, i};
    return result;
}
