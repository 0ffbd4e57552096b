/*
 * Searches earth_sql::st_gu for the button's gu at a tap and keeps the answer, which stands
 * unchanged until the next tap.
 */
#include "economy/use_prop_button.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "state/earth_sql.h"

void use_prop_button::button_in_touch() {
    inCatalogue_ = std::find(earth_sql::st_gu.begin(), earth_sql::st_gu.end(), gu) != earth_sql::st_gu.end();
}

void use_prop_button::bind(engine::TypeBuilder<use_prop_button>& type) {
    type.field("gu", &use_prop_button::gu).method("button_in_touch", &use_prop_button::button_in_touch);
}
