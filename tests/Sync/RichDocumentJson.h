// The local data document of LocalDataJsonTest's rich document, byte for byte. The DEL
// character of one title stands apart so that it shows.
#pragma once

inline constexpr char richDocumentJson[] =
    R"json({
  "bibleStudyNotes" : [
    {
      "authorRawValue" : "velmo",
      "body" : "Porque Deus amou o mundo — ἠγάπησεν",
      "createdAt" : "2026-03-07T09:00:00Z",
      "highlightRawValue" : "gold",
      "id" : "6F1B2C3D-0000-4000-8000-000000000001",
      "referenceIDs" : [
        "JHN.3.16"
      ],
      "updatedAt" : "2026-03-07T09:00:00Z",
      "velmoAnalysis" : "Análise"
    }
  ],
  "bibleVerseHighlights" : [
    {
      "colorRawValue" : "rose",
      "referenceID" : "GEN.1.1",
      "updatedAt" : "2026-03-07T09:00:00Z"
    }
  ],
  "checklistItems" : [
    {
      "completedAt" : "2026-03-07T09:00:01Z",
      "createdAt" : "2026-03-07T09:00:00Z",
      "isCompleted" : true,
      "originalEstimateSeconds" : 600,
      "sortOrder" : 0,
      "taskStableID" : "T-1",
      "taskTitle" : "Escrever a especificação \/ revisão",
      "title" : "Passo 1",
      "updatedAt" : "2026-03-07T09:00:01Z"
    },
    {
      "createdAt" : "2026-03-07T09:00:00Z",
      "isCompleted" : false,
      "originalEstimateSeconds" : 0,
      "sortOrder" : 1,
      "taskStableID" : "T-1",
      "taskTitle" : "Escrever a especificação \/ revisão",
      "title" : "Passo 2 \/ fim",
      "updatedAt" : "2026-03-07T09:00:00Z"
    }
  ],
  "exportedAt" : "2026-03-07T09:00:00Z",
  "projects" : [
    {
      "colorName" : "teal",
      "createdAt" : "2026-03-07T09:00:00Z",
      "detail" : "",
      "name" : "Módulo",
      "parentStableID" : "P-WORK",
      "repositoryInheritanceRawValue" : "inheritFromAncestors",
      "repositoryURL" : "",
      "sortOrder" : 0,
      "stableID" : "P-CHILD",
      "updatedAt" : "2026-03-07T09:00:00Z"
    },
    {
      "colorName" : "green",
      "createdAt" : "2026-03-07T09:00:00Z",
      "detail" : "Descrição",
      "name" : "Trabalho \/ Ação",
      "repositoryInheritanceRawValue" : "ownOnly",
      "repositoryURL" : "https:\/\/git.example\/orv\/app.git",
      "sortOrder" : 0,
      "stableID" : "P-WORK",
      "updatedAt" : "2026-03-07T09:00:05Z"
    }
  ],
  "repositories" : [
    {
      "createdAt" : "2026-03-07T09:00:00Z",
      "name" : "app",
      "projectStableID" : "P-WORK",
      "remoteURL" : "https:\/\/git.example\/orv\/app.git",
      "sortOrder" : 0,
      "stableID" : "R-APP",
      "updatedAt" : "2026-03-07T09:00:00Z"
    }
  ],
  "routineResponses" : {
    "records" : [
      {
        "completedAt" : "2026-03-07T09:16:40Z",
        "currentScheduledAt" : "2026-03-07T09:15:00Z",
        "occurrenceID" : "9A5E2C1B-0000-4000-8000-00000000000A@2026-03-07",
        "originalScheduledAt" : "2026-03-07T09:00:00Z",
        "routineID" : "9A5E2C1B-0000-4000-8000-00000000000A",
        "routineName" : "Caminhada \/ alongamento",
        "snoozedAt" : [
          "2026-03-07T09:05:00Z"
        ],
        "state" : "done"
      }
    ]
  },
  "routines" : [
    {
      "activeWeekdays" : [
        2,
        4,
        6
      ],
      "dayOfMonth" : 1,
      "durationMinutes" : 15,
      "extraDaily" : "everyDay",
      "id" : "9A5E2C1B-0000-4000-8000-00000000000A",
      "intraDaily" : "once",
      "isEnabled" : true,
      "isSpiritual" : false,
      "isSystem" : false,
      "month" : 1,
      "monthDay" : 1,
      "name" : "Caminhada \/ alongamento",
      "notify" : true,
      "startHour" : 9,
      "startMinute" : 0,
      "weekday" : 2
    }
  ],
  "tags" : [
    {
      "colorName" : "purple",
      "createdAt" : "2026-03-07T09:00:00Z",
      "name" : "revisão",
      "stableID" : "TAG-1",
      "updatedAt" : "2026-03-07T09:00:00Z"
    }
  ],
  "tasks" : [
    {
      "actualSeconds" : 0,
      "blockedByStableID" : "T-1",
      "blockedByTitle" : "Escrever a especificação \/ revisão",
      "branchName" : "",
      "checksState" : "",
      "commitHash" : "",
      "completedAt" : "2026-03-10T09:00:00Z",
      "createdAt" : "2026-03-07T09:00:10Z",
      "detail" : "",
      "originalEstimateSeconds" : 0,
      "plannedDurationSeconds" : 0,
      "priorityRawValue" : "Media",
      "projectName" : "Módulo",
      "projectStableID" : "P-CHILD",
      "pullRequestState" : "",
      "pullRequestURL" : "",
      "scheduledDayKey" : "2026-03-09",
      "stableID" : "T-2",
      "statusRawValue" : "Concluidos",
      "tagsText" : "",
      "title" : "Sem prazo",
      "updatedAt" : "2026-03-07T09:00:10Z"
    },
    {
      "actualSeconds" : 120,
      "branchName" : "feature\/ação",
      "checksState" : "passing",
      "commitHash" : "abc123",
      "createdAt" : "2026-03-07T09:00:00Z",
      "detail" : "0123456789abcdef0123456789\/bcdef0123456789abcdef\nçaaaaaaaaaaaaaaaaaaaaaaaaa\"ó?",
      "dueAt" : "2026-03-09T09:00:00Z",
      "lastSyncedAt" : "2026-03-07T09:01:00Z",
      "originalEstimateSeconds" : 3600,
      "plannedDurationSeconds" : 1800,
      "priorityRawValue" : "Alta",
      "projectName" : "Trabalho \/ Ação",
      "projectStableID" : "P-WORK",
      "pullRequestState" : "open",
      "pullRequestURL" : "https:\/\/git.example\/orv\/app\/pull\/7",
      "repositoryStableID" : "R-APP",
      "scheduledAt" : "2026-03-08T09:00:00Z",
      "scheduledDayKey" : "",
      "sourceLink" : "https:\/\/example.org\/a\/b?c=d",
      "stableID" : "T-1",
      "statusRawValue" : "Hoje",
      "tagsText" : "ãbc, z",
      "title" : "Aspas \"x\", barra \\ e \/ tab\t\u0001\u001f)json"
    "\x7f"
    R"json( fim 😀 ?a?",
      "updatedAt" : "2026-03-07T09:00:30Z"
    }
  ],
  "version" : 7
})json";
