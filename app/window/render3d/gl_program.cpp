/*
 * Turns a pair of GLSL sources into a linked GL program and feeds its uniforms. Building compiles
 * both stages, links them and keeps only the program's id; failures come back as text in why. The
 * setters write to whichever program is current, so use() must come before them, and every call
 * needs the GL context current.
 */
#include "app/window/render3d/gl_program.hpp"

#include <glm/gtc/type_ptr.hpp>

#include "app/window/render3d/gl.hpp"

namespace app {
namespace {

// Returns 0 on failure, which GL never gives to a real shader, so the caller can test the id
// alone.
unsigned compile(GLenum stage, const char* source, std::string& why) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed so that an empty log still reads as a string; a longer one is cut to 1023
        // characters.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        why = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GlProgram::build(const char* vertexSource, const char* fragmentSource, std::string& why) {
    const unsigned vs = compile(GL_VERTEX_SHADER, vertexSource, why);
    if (!vs) return false;
    const unsigned fs = compile(GL_FRAGMENT_SHADER, fragmentSource, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Still attached, the shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        why = std::string("shader program: ") + log;
        // id_ stays set after a failed link, so the destructor frees that program too.
        return false;
    }
    return true;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::use() const {
    glUseProgram(id_);
}

int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

// GL_FALSE means no transpose: glm already stores matrices by column, as GL expects. A location of
// -1 is silently ignored, here and in the other setters.
void GlProgram::set(int location, const glm::mat4& m) const {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(int location, const glm::mat3& m) const {
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(int location, glm::vec2 v) const {
    glUniform2f(location, v.x, v.y);
}
void GlProgram::set(int location, glm::vec3 v) const {
    glUniform3f(location, v.x, v.y, v.z);
}
void GlProgram::set(int location, glm::vec4 v) const {
    glUniform4f(location, v.x, v.y, v.z, v.w);
}
void GlProgram::set(int location, float v) const {
    glUniform1f(location, v);
}
void GlProgram::set(int location, int v) const {
    glUniform1i(location, v);
}

}  // namespace app
