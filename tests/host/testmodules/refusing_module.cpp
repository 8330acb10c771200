// A module library whose start routine always refuses, as a module does when it finds no
// host block.
extern "C" __attribute__((visibility("default"))) int tq_module_main(int, char**) { return 1; }
