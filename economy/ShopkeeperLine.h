#pragma once
// The shopkeeper's greeting of a stall: one of the ";"-separated pieces of a line file in the
// asset folder, picked at random, without its line feeds. Where the asset folder is a plain
// folder (the iPhone, the desktop) the file is read at once; on Android it is fetched by a
// web GET of its path, and the typing in progress starts again with the new line.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class text_type_write_pro;

namespace economy {

// A piece of `text` drawn with the shared generator.
std::string pickShopkeeperLine(std::string_view text);
// Sets the line of `say` from `file` ("/GroceriesShop.txt") when the folder can be read at
// once; false when the file must be fetched instead.
bool readShopkeeperLine(text_type_write_pro* say, const std::string& file);
// The fetch: once the GET has completed, the typewriter's typing stops and the new line is
// typed from the start. A failed fetch leaves the line as it was.
engine::Routine fetchShopkeeperLine(engine::Ref<text_type_write_pro> say, std::string file);

}  // namespace economy
