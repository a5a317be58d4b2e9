#pragma once
// The language module: registers Czech and every further language of po/ with
// its catalogue and, at the first start, follows the device language.
#include "runtime/instance.h"

struct Kestro_module_language : rt::Instance {
    void on_create() override;
};
