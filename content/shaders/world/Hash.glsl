// Three numbers in 0..1 that have nothing to do with each other, or with those of the next cell.
vec3 Hash(uvec2 cell) {
    uint bits = cell.x * 0x9e3779b1u + cell.y * 0x85ebca6bu;
    bits = (bits ^ (bits >> 15u)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 13u)) * 0x297a2d39u;
    return vec3(uvec3(bits >> 22u, bits >> 12u, bits >> 2u) & 1023u) / 1023.0;
}
