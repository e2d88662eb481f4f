#pragma once
// A linked GLSL ES 3.00 program made from a vertex and a fragment source, with its uniforms looked up
// by name once.
#include <glm/glm.hpp>
#include <string>

namespace app {

class GlProgram {
public:
    GlProgram() = default;
    // Compiles and links; false, with the compiler's words in why, when either stage fails.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& why);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const;
    int uniform(const char* name) const;  // -1 when the program has none of that name

    void set(int location, const glm::mat4& m) const;
    void set(int location, const glm::mat3& m) const;
    void set(int location, glm::vec2 v) const;
    void set(int location, glm::vec3 v) const;
    void set(int location, glm::vec4 v) const;
    void set(int location, float v) const;
    void set(int location, int v) const;

private:
    unsigned id_ = 0;
};

}  // namespace app
