/*
 * Connects the mail row's button to the panel: OpenMail, registered by name, asks earth_sql to put
 * up kPanel.
 */
#include "social/Mail_item.h"

#include "engine/core/Registry.h"
#include "state/earth_sql.h"

void Mail_item::OpenMail() { earth_sql::InsUI(kPanel); }

void Mail_item::bind(engine::TypeBuilder<Mail_item>& type) { type.method("OpenMail", &Mail_item::OpenMail); }
