// placeholder until the entry point lands
int veskaModulePlaceholder() { return 0; }
