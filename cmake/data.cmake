# What lies beside the program: the resource file, the model files and the help pages.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(resource_dir ${PROJECT_SOURCE_DIR}/resources)

file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${resource_dir}/*.yaml ${resource_dir}/*.svg)
set(entries "")
foreach(file IN LISTS resources)
    file(RELATIVE_PATH name ${resource_dir} ${file})
    string(APPEND entries "<file alias=\"${name}\">${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/resources.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

# The pictures are drawings, so the true-colour and the palette variant are the same file.
add_custom_command(
    OUTPUT ${bin}/TQTRUE.RSC ${bin}/TQDAC.RSC
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}
    COMMAND Qt6::rcc --binary --no-compress ${PROJECT_BINARY_DIR}/resources.qrc -o ${bin}/TQTRUE.RSC
    COMMAND ${CMAKE_COMMAND} -E copy ${bin}/TQTRUE.RSC ${bin}/TQDAC.RSC
    DEPENDS ${resources} ${PROJECT_BINARY_DIR}/resources.qrc
    COMMENT "Packing the resource file")
set(data_files ${bin}/TQTRUE.RSC ${bin}/TQDAC.RSC)

function(copy_beside_program pattern folder)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        add_custom_command(
            OUTPUT ${bin}/${folder}${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${bin}/${folder}${name}
            DEPENDS ${file}
            COMMENT "Copying ${name}")
        list(APPEND data_files ${bin}/${folder}${name})
    endforeach()
    set(data_files ${data_files} PARENT_SCOPE)
endfunction()

copy_beside_program(models/*.mod "")
copy_beside_program(docs/guide/*.md help/)
add_custom_target(program_data ALL DEPENDS ${data_files})
