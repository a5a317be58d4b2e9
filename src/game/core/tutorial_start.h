#pragma once
// The teaching starter: created after the controller in the teaching scene,
// it switches every existing controller to the teaching screen.
#include "runtime/instance.h"

struct tutorial_start : rt::Instance {
    void on_create() override;
};
