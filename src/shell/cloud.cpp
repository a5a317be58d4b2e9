/*
 * Ends clouds by flagging them destroyed; the runtime frees them later.
 */
#include "shell/cloud.h"

#include "runtime/runtime.h"

void cloud::on_leave_scene() { rt::instance_destroy(*this); }

void sc_clouds_destroy_all() {
    rt::with_all<cloud>([](cloud& c) { rt::instance_destroy(c); });
}
