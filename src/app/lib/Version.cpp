namespace ruinfield {
const char* version() {
    return RUINFIELD_VERSION;
}
}  // namespace ruinfield
