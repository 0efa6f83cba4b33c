#pragma once

#include "model/store.h"

// A file that its own reader refuses loses the whole project: the texts of a
// store about to be written are made into UTF-8 the reader takes.
namespace tessarel {

// Every text of the store that is not valid UTF-8 as valid_utf8 makes it
// (text/text_units.h); valid texts stay as they are.
void make_texts_readable(Store& store);

}  // namespace tessarel
